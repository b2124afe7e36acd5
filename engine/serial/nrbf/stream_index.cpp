// The index of a binary object stream: the walk the generic reader makes (detail/record_walker.h),
// each object's values kept flat.

#include "engine/serial/nrbf/stream_index.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/serial/nrbf/detail/record_walker.h"

namespace engine::nrbf {

StreamIndex::StreamIndex() = default;
// Moving hands over the vectors of chunks, not the chunks themselves, so the value pointers inside
// the entries still hold in the new index.
StreamIndex::StreamIndex(StreamIndex&&) noexcept = default;
StreamIndex& StreamIndex::operator=(StreamIndex&&) noexcept = default;
StreamIndex::~StreamIndex() = default;

// Keeps the objects the walk meets as entries, their values flat.
class StreamIndex::Builder {
  public:
    using Handle = std::uint32_t;  // the entry + 1
    using Slot = StreamValue;      // in chunks that never move

    explicit Builder(std::span<const std::uint8_t> bytes) { index_.bytes_ = bytes; }

    // The chunk has to exist before EntryAt is called, as EntryAt checks nothing. Entry 1024 opens
    // the second chunk and gets the handle 1025, which EntryAt turns back into chunk 1, place 0.
    std::uint32_t New(ObjectKind kind, std::int32_t fileId) {
        const auto entry = static_cast<std::uint32_t>(index_.entryCount_);
        if (entry % kEntryChunk == 0) {
            index_.entryChunks_.push_back(std::make_unique<Entry[]>(kEntryChunk));
        }
        ++index_.entryCount_;
        Entry& added = EntryAt(entry + 1);
        added.kind = kind;
        added.fileId = fileId;
        return entry + 1;
    }
    ObjectKind KindOf(std::uint32_t object) { return EntryAt(object).kind; }

    // The ClassInfo stays where it is when its shared_ptr moves into the vector, so the pointer
    // returned is good for the index's life.
    const ClassInfo* KeepClass(std::shared_ptr<ClassInfo> info) {
        const ClassInfo* kept = info.get();
        index_.classes_.push_back(std::move(info));
        return kept;
    }

    // The entry keeps a bare pointer to the class, so info must have gone through KeepClass. The
    // slots start as Null and the caller fills them through the pointer returned.
    StreamValue* ClassSlots(std::uint32_t object, const ClassInfo* info, std::int32_t /*id*/) {
        StreamValue* first = NewSlots(info->memberTypes.size());
        Entry& entry = EntryAt(object);
        entry.classInfo = info;
        entry.values = first;
        entry.length = info->memberTypes.size();
        return first;
    }

    StreamValue* ArraySlots(std::uint32_t array, detail::ArrayHeader&& header) {
        StreamValue* first = NewSlots(header.total);
        Entry& entry = EntryAt(array);
        entry.elementType = header.element.type;
        entry.elementPrimitive = header.element.primitive;
        entry.length = header.total;
        entry.values = first;
        return first;
    }

    // Only the place is kept: offset counts from the start of the bytes given to Build, where Text
    // looks it up.
    void SetText(std::uint32_t string, std::string_view text, std::size_t offset) {
        Entry& entry = EntryAt(string);
        entry.length = text.size();
        entry.text = offset;
    }

    // Of the primitives only those the game's records hold keep their value.
    template <class T>
    static void Put(StreamValue& slot, PrimitiveType type, T /*value*/) {
        slot.kind = StreamValue::Kind::Primitive;
        slot.primitive = type;
    }
    static void Put(StreamValue& slot, PrimitiveType type, std::int32_t value) {
        // The explicit template argument picks the generic Put; a plain call would choose this
        // overload again and never end.
        Put<std::int32_t>(slot, type, value);
        slot.int32 = value;
    }
    static void Put(StreamValue& slot, PrimitiveType type, bool value) {
        Put<bool>(slot, type, value);
        slot.boolean = value;
    }
    static void Put(StreamValue& slot, PrimitiveType type, float value) {
        Put<float>(slot, type, value);
        slot.single = value;
    }
    static void PutObject(StreamValue& slot, std::uint32_t object) {
        slot.kind = StreamValue::Kind::Object;
        slot.object = object - 1;
    }

    StreamIndex Finish(std::uint32_t root) {
        // Slots and the root hold entry numbers, which At takes, not handles: the handle 1 becomes
        // entry 0.
        index_.root_ = root - 1;
        return std::move(index_);
    }

  private:
    // Null slots for an object's values, side by side; the first.
    StreamValue* NewSlots(std::size_t count) {
        // A chunk too short for the whole object is left with its tail unused, to keep the
        // object's values contiguous. With 100 slots left, a request for 150 opens a chunk of 4096
        // and leaves 3946; one for 10000 gets a chunk of exactly that size. A request for 0 never
        // allocates.
        if (count > index_.valueRoom_) {
            const std::size_t size = std::max(kValueChunk, count);
            index_.valueChunks_.push_back(std::make_unique<StreamValue[]>(size));
            index_.nextValue_ = index_.valueChunks_.back().get();
            index_.valueRoom_ = size;
        }
        StreamValue* first = index_.nextValue_;
        index_.nextValue_ += count;
        index_.valueRoom_ -= count;
        return first;
    }

    Entry& EntryAt(std::uint32_t object) {
        const std::uint32_t entry = object - 1;
        return index_.entryChunks_[entry / kEntryChunk][entry % kEntryChunk];
    }

    StreamIndex index_;
};

// A FormatError from the walk passes through, and the half-filled index goes with the builder.
StreamIndex StreamIndex::Build(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    Builder build(bytes);
    const std::uint32_t root = detail::RecordWalker<Builder>(bytes, limits, build).Run();
    return build.Finish(root);
}

}  // namespace engine::nrbf
