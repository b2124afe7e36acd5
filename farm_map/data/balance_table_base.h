#pragma once

#include <vector>

namespace MetaWorld {

// A balance table: rows keyed by kind, sort and level.
template <class Row>
class BalanceTableBase {
  public:
    virtual ~BalanceTableBase() = default;
    [[nodiscard]] virtual const std::vector<Row>& Items() const = 0;
    virtual void SetItems(std::vector<Row> rows) = 0;
};

}  // namespace MetaWorld
