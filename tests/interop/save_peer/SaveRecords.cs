// The save records as the game's classes declare them, for the standard binary formatter.
using System;
using System.Collections.Generic;

namespace MetaWorld
{
    public enum ObjectType
    {
        Trash = 0, FruitTree = 1, AgriculturalAnimals = 2, AgriculturalCrops = 3, Berries = 4, Decor = 5,
        Chest = 6, Basket = 7, DogsHouse = 8, Dog = 9, Seed = 10, Puppy = 11, WoodsWarehouse = 12,
        CoinsWarehouse = 13, Coin = 14, Wood = 15, Heart = 16, WoodenBoxWithParachute = 17, None = 18,
        Crystal = 19, OakTree = 20, StarBox = 21, AppleFruit = 22, PeachFruit = 23, CherryFruit = 24,
        Star = 25, Box = 26, RecycledBooster = 27, CoinResidue = 28, WoodResidue = 29, CrystalResidue = 30,
        Thistle = 31
    }

    public enum ObjectSort
    {
        None = -1, BorderCollie = 0, BerneseShepherd = 1, Commander = 2, Pug = 3, Poodle = 4,
        GermanShepherd = 5, Labrador = 6, Husky = 7, Boxer = 8, Spaniel = 9, Doberman = 10, ChowChow = 11,
        Dachshund = 12, BullTerrier = 13, MiniatureSchnauzer = 14, Kurzhaar = 15, Pig = 16, Sheep = 17, Cow = 18
    }

    public enum Currency { None = 0, Coins = 1, Woods = 2, Crystals = 3, Seeds = 4, Stars = 5 }

    [Serializable]
    public class ResidueAdditionalData : SaveSystem.IAdditionalData
    {
        public int amountOfResidue;
        public Currency currency;
    }

    [Serializable]
    public class TrashAdditionalData : SaveSystem.IAdditionalData
    {
        public List<SaveSystem.ObjectData> items;
        public TrashAdditionalData(List<SaveSystem.ObjectData> items) { this.items = items; }
    }

    [Serializable]
    public class ContainerProbabilityData : SaveSystem.IAdditionalData
    {
        public int tapsCount;
    }
}

namespace MetaWorld.TasksSystem
{
    public class TaskContext
    {
        [Serializable]
        public class TaskContextData : SaveSystem.ISaveData
        {
            public int contextIndex;
            public int taskId = -1;
            public string _guid;
            public SaveSystem.ISaveData taskData;
            public bool eventSent;
            public string Guid { get { return _guid; } set { if (string.IsNullOrEmpty(_guid)) _guid = value; } }
        }
    }

    [Serializable]
    public class TaskData : SaveSystem.ISaveData
    {
        public int id;
        public bool isNewQuest;
        public bool eventsSent;
        public int targetValueProgress;
        public int actionsCountProgress;
        public string _guid;
        public string Guid { get { return _guid; } set { if (string.IsNullOrEmpty(_guid)) _guid = value; } }
    }
}

namespace SaveSystem
{
    using MetaWorld;

    public interface ISaveData { string Guid { get; set; } }
    public interface IObjectMetaData { }
    public interface IAdditionalData { }

    [Serializable]
    public class ObjectData : ISaveData
    {
        public int level;
        public ObjectType itemType;
        public ObjectSort itemSort;
        private string _guid;
        public string Guid { get { return _guid; } set { if (string.IsNullOrEmpty(_guid)) _guid = value; } }
    }

    [Serializable]
    public class AreaItemData : ObjectData
    {
        public GridItemMetaData metaData;
        public int[] gridPosition = new int[2];
        public IAdditionalData additionalData;
    }

    [Serializable]
    public class ContainerItemData : AreaItemData
    {
        public List<ObjectData> items = new List<ObjectData>();
    }

    [Serializable]
    public class DogHouseData : ContainerItemData
    {
        public int countDogs;
    }

    [Serializable]
    public class DogHouse : AreaItemData { }

    [Serializable]
    public class DogData : ObjectData
    {
        public int id;
        public float[] gridPosition = new float[2];
        public float[] gridLastPosition = new float[2];
        public bool isSleeping;
    }

    [Serializable]
    public class GridItemMetaData : IObjectMetaData
    {
        public ObjectData objectData;
        public bool wasInHistory;
        public bool isUnlockedInCatalog;
    }

    [Serializable]
    public class RegionData : ISaveData
    {
        public int id;
        public bool isOpen;
        public bool isInClouds;
        public AreaLockData[] areaLockData;
        private string _guid;
        public string Guid { get { return _guid; } set { if (string.IsNullOrEmpty(_guid)) _guid = value; } }
        public ObjectType ItemType { get; }
        public ObjectSort ItemSort { get; }
    }

    [Serializable]
    public class AreaLockData
    {
        public int id;
        public int spentPoints;
        public bool isOpen;
    }

    [Serializable]
    public class GameData
    {
        private List<IObjectMetaData> _objectMetaData;
        private List<ISaveData> _taskContexts;
        private List<ISaveData> areaItemsData;
        private List<ISaveData> dynamicItemsData;
        private List<ISaveData> mapItemsData;

        public List<IObjectMetaData> ObjectMetaData { get { return _objectMetaData ?? (_objectMetaData = new List<IObjectMetaData>()); } }
        public List<ISaveData> TaskContexts { get { return _taskContexts ?? (_taskContexts = new List<ISaveData>()); } }
        public List<ISaveData> AreaItemsData { get { return areaItemsData ?? (areaItemsData = new List<ISaveData>()); } }
        public List<ISaveData> DynamicItemsData { get { return dynamicItemsData ?? (dynamicItemsData = new List<ISaveData>()); } }
        public List<ISaveData> MapItemsData { get { return mapItemsData ?? (mapItemsData = new List<ISaveData>()); } }
    }
}
