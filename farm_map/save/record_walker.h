#pragma once

#include "farm_map/save/save_record.h"

namespace SaveSystem {

// A walk over the records a record points at: Reached is called for every record held in a field,
// a list or an array (null ones included), in field order; values are ignored. Derived walks decide
// whether to go on into a reached record (by visiting it in turn).
class RecordWalker : public FieldVisitor {
  public:
    void Int(std::string_view, std::int32_t&) override {}
    void Bool(std::string_view, bool&) override {}
    void String(std::string_view, NullableText&) override {}
    void Enum(std::string_view, const EnumInfo&, std::int32_t&) override {}
    void IntArray(std::string_view, std::vector<std::int32_t>&) override {}
    void FloatArray(std::string_view, std::vector<float>&) override {}
    void Ref(std::string_view, RefSlot& slot) override { Reached(slot.Get()); }
    void List(std::string_view, ListSlot& slot) override { Entries(slot); }
    void Array(std::string_view, ListSlot& slot) override { Entries(slot); }

  protected:
    virtual void Reached(const Record* record) = 0;
    // Visits the record's fields with this walk; the record is only read.
    void Enter(const Record& record) { const_cast<Record&>(record).Visit(*this); }

  private:
    void Entries(ListSlot& slot) {
        for (std::size_t i = 0; i < slot.Size(); ++i) {
            Reached(slot.Get(i));
        }
    }
};

}  // namespace SaveSystem
