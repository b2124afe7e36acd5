// The reference peer of the save format: writes saves with the standard binary formatter, reads
// saves and prints them in the plain text that the game's interop test prints too, and times the
// formatter on the benchmark's graph.
//   sample OUT      write the sample save (every record class, sharing, nulls, spare capacity)
//   print IN        read a save and print it
//   bench ROUNDS    time writing and reading the benchmark graph; prints the best "write_ms read_ms bytes"
//   bench-file OUT  write the benchmark graph
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using MetaWorld;
using MetaWorld.TasksSystem;
using SaveSystem;

static class SavePeer
{
    static int Main(string[] args)
    {
        if (args.Length == 2 && args[0] == "sample") { File.WriteAllBytes(args[1], Serialize(Sample())); return 0; }
        if (args.Length == 2 && args[0] == "print") { Console.Write(Print(Deserialize(File.ReadAllBytes(args[1])))); return 0; }
        if (args.Length == 2 && args[0] == "bench") { Bench(int.Parse(args[1])); return 0; }
        if (args.Length == 2 && args[0] == "bench-file") { File.WriteAllBytes(args[1], Serialize(BenchGraph())); return 0; }
        Console.Error.WriteLine("usage: save_peer sample OUT | print IN | bench ROUNDS | bench-file OUT");
        return 1;
    }

    static byte[] Serialize(object graph)
    {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, graph);
        return stream.ToArray();
    }

    static object Deserialize(byte[] bytes)
    {
        return new BinaryFormatter().Deserialize(new MemoryStream(bytes));
    }

    static ObjectData Data(ObjectType type, ObjectSort sort, int level, string guid)
    {
        var data = new ObjectData { itemType = type, itemSort = sort, level = level };
        data.Guid = guid;
        return data;
    }

    // Every record class, a metadata entry shared with an item, a content record held by two
    // containers, nulls in lists and fields, negative and unnamed enum values, lists with spare room.
    static GameData Sample()
    {
        var game = new GameData();
        var chestMeta = new GridItemMetaData { objectData = Data(ObjectType.Chest, ObjectSort.None, 2, null), wasInHistory = true };
        var dogMeta = new GridItemMetaData { objectData = Data(ObjectType.Dog, ObjectSort.Husky, 1, "m-dog"), isUnlockedInCatalog = true };
        game.ObjectMetaData.Add(chestMeta);
        game.ObjectMetaData.Add(dogMeta);
        game.ObjectMetaData.Add(new GridItemMetaData());  // no objectData: dropped by the game's load
        game.ObjectMetaData.Add(null);

        var shared = Data(ObjectType.Coin, ObjectSort.None, 3, "coin-1");
        var chest = new ContainerItemData { itemType = ObjectType.Chest, itemSort = ObjectSort.None, level = 2, metaData = chestMeta };
        chest.Guid = "chest-1";
        chest.gridPosition = new[] { 4, -5 };
        chest.items.Add(shared);
        chest.items.Add(Data(ObjectType.Dog, ObjectSort.Pug, 1, ""));
        chest.items.Add(null);
        chest.additionalData = new ContainerProbabilityData { tapsCount = 3 };
        var basket = new ContainerItemData { itemType = ObjectType.Basket, itemSort = ObjectSort.Cow, level = 1 };
        basket.items.Add(shared);
        basket.additionalData = new TrashAdditionalData(new List<ObjectData> { Data(ObjectType.Seed, ObjectSort.None, 1, null) });
        var residue = new AreaItemData { itemType = ObjectType.CoinResidue, itemSort = ObjectSort.None, level = 1, metaData = chestMeta };
        residue.additionalData = new ResidueAdditionalData { amountOfResidue = 7, currency = Currency.Coins };
        var house = new DogHouseData { itemType = ObjectType.DogsHouse, level = 3, countDogs = 2, gridPosition = new[] { 10, 11 } };
        var odd = new AreaItemData { itemType = (ObjectType)99, itemSort = (ObjectSort)(-7), level = -1 };
        var bare = new DogHouse { itemType = ObjectType.Decor, level = 1 };
        game.AreaItemsData.Add(chest);
        game.AreaItemsData.Add(basket);
        game.AreaItemsData.Add(residue);
        game.AreaItemsData.Add(house);
        game.AreaItemsData.Add(odd);
        game.AreaItemsData.Add(bare);
        game.AreaItemsData.Add(null);

        var dog = new DogData { id = 5, itemType = ObjectType.Dog, itemSort = ObjectSort.Labrador, level = 2, isSleeping = true };
        dog.Guid = "dog-5";
        dog.gridPosition = new[] { 1.5f, -2.25f };
        dog.gridLastPosition = new[] { 0.1f, 3e7f };
        game.DynamicItemsData.Add(dog);
        game.DynamicItemsData.Add(new DogData());

        var region = new RegionData { id = 1, isOpen = true, isInClouds = false };
        region.areaLockData = new[] { new AreaLockData { id = 10, spentPoints = 4, isOpen = false }, null,
                                      new AreaLockData { id = 11, spentPoints = 0, isOpen = true } };
        game.MapItemsData.Add(region);
        game.MapItemsData.Add(new RegionData { id = 2, isInClouds = true, areaLockData = new AreaLockData[0] });

        var task = new TaskData { id = 12, targetValueProgress = 3, actionsCountProgress = -1 };
        task.Guid = "task-12";
        var slot = new TaskContext.TaskContextData { contextIndex = 0, taskId = 12, taskData = task, eventSent = true };
        slot.Guid = "slot-0";
        game.TaskContexts.Add(slot);
        game.TaskContexts.Add(new TaskContext.TaskContextData { contextIndex = 1 });
        return game;
    }

    // The benchmark's graph: built the same way by bench/save_bench.cpp.
    static GameData BenchGraph()
    {
        var game = new GameData();
        var metas = new List<GridItemMetaData>();
        for (int m = 0; m < 200; ++m)
        {
            var meta = new GridItemMetaData { objectData = Data((ObjectType)(m % 32), (ObjectSort)(m % 20 - 1), 1 + m % 9, null), wasInHistory = true, isUnlockedInCatalog = m % 2 == 0 };
            metas.Add(meta);
            game.ObjectMetaData.Add(meta);
        }
        for (int i = 0; i < 5000; ++i)
        {
            AreaItemData item;
            if (i % 10 == 0)
            {
                var box = new ContainerItemData();
                for (int k = 0; k < 3; ++k) box.items.Add(Data(ObjectType.Coin, ObjectSort.None, 1 + k, null));
                item = box;
            }
            else
            {
                item = new AreaItemData();
            }
            item.itemType = (ObjectType)(i % 32);
            item.itemSort = (ObjectSort)(i % 20 - 1);
            item.level = 1 + i % 9;
            item.Guid = "item-" + i;
            item.gridPosition = new[] { i % 100, i / 100 };
            item.metaData = metas[i % 200];
            if (i % 25 == 0) item.additionalData = new ResidueAdditionalData { amountOfResidue = i, currency = Currency.Coins };
            game.AreaItemsData.Add(item);
        }
        for (int d = 0; d < 50; ++d)
        {
            var dog = new DogData { id = d, itemType = ObjectType.Dog, itemSort = (ObjectSort)(d % 16), level = 1 + d % 3, isSleeping = d % 2 == 1 };
            dog.Guid = "dog-" + d;
            dog.gridPosition = new[] { d * 0.5f, -d * 0.25f };
            dog.gridLastPosition = new[] { d * 0.75f, d * 1.5f };
            game.DynamicItemsData.Add(dog);
        }
        for (int r = 0; r < 30; ++r)
        {
            var region = new RegionData { id = r, isOpen = r % 3 == 0, isInClouds = r % 3 == 2, areaLockData = new AreaLockData[10] };
            for (int c = 0; c < 10; ++c) region.areaLockData[c] = new AreaLockData { id = r * 100 + c, spentPoints = c * 7, isOpen = c % 2 == 0 };
            game.MapItemsData.Add(region);
        }
        return game;
    }

    // The best of the rounds for each direction, as the game's benchmark reports it too: the least
    // disturbed by other work on the machine.
    static void Bench(int rounds)
    {
        var graph = BenchGraph();
        byte[] bytes = Serialize(graph);
        Deserialize(bytes);  // warm up the formatter's caches
        double write = double.MaxValue, read = double.MaxValue;
        for (int i = 0; i < rounds; ++i)
        {
            var watch = Stopwatch.StartNew();
            bytes = Serialize(graph);
            write = Math.Min(write, watch.Elapsed.TotalMilliseconds);
            watch.Restart();
            Deserialize(bytes);
            read = Math.Min(read, watch.Elapsed.TotalMilliseconds);
        }
        Console.WriteLine(string.Format(System.Globalization.CultureInfo.InvariantCulture, "{0:F3} {1:F3} {2}", write, read, bytes.Length));
    }

    // ---- The shared text form ----

    static string Print(object root)
    {
        var text = new StringBuilder();
        var seen = new Dictionary<object, int>(new Identity());
        Record(text, root, 0, seen);
        return text.ToString();
    }

    class Identity : IEqualityComparer<object>
    {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
    }

    static void Line(StringBuilder text, int depth, string line)
    {
        text.Append(' ', depth * 2).Append(line).Append('\n');
    }

    static void Record(StringBuilder text, object record, int depth, Dictionary<object, int> seen)
    {
        if (record == null) { text.Append("null\n"); return; }
        int id;
        if (seen.TryGetValue(record, out id)) { text.Append('@').Append(id).Append('\n'); return; }
        id = seen.Count + 1;
        seen.Add(record, id);
        Type type = record.GetType();
        text.Append('#').Append(id).Append(' ').Append(type.FullName).Append('\n');
        foreach (MemberInfo member in FormatterServices.GetSerializableMembers(type))
        {
            var field = (FieldInfo)member;
            Value(text, field.Name, field.FieldType, field.GetValue(record), depth + 1, seen);
        }
    }

    static void Value(StringBuilder text, string name, Type type, object value, int depth, Dictionary<object, int> seen)
    {
        string head = new string(' ', depth * 2) + name + ": ";
        if (type == typeof(int)) { Line(text, 0, head + (int)value); return; }
        if (type == typeof(bool)) { Line(text, 0, head + ((bool)value ? "true" : "false")); return; }
        if (type == typeof(string)) { Line(text, 0, head + (value == null ? "null" : "\"" + (string)value + "\"")); return; }
        if (type.IsEnum) { Line(text, 0, head + Convert.ToInt32(value)); return; }
        if (type == typeof(int[])) { Line(text, 0, head + "[" + (value == null ? "" : string.Join(", ", (int[])value)) + "]"); return; }
        if (type == typeof(float[]))
        {
            var parts = new List<string>();
            if (value != null) foreach (float f in (float[])value) parts.Add(BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("x8"));
            Line(text, 0, head + "[" + string.Join(", ", parts) + "]");
            return;
        }
        if (value is IList)
        {
            var list = (IList)value;
            Line(text, 0, head + "list " + list.Count);
            foreach (object entry in list)
            {
                text.Append(' ', (depth + 1) * 2).Append("- ");
                Record(text, entry, depth + 2, seen);
            }
            return;
        }
        if (value == null && (typeof(IList).IsAssignableFrom(type))) { Line(text, 0, head + "list 0"); return; }
        text.Append(head);
        Record(text, value, depth, seen);
    }
}
