// SPDX-License-Identifier: MIT
#ifndef VELMORA_SHEET_CELL_SHEET_H_
#define VELMORA_SHEET_CELL_SHEET_H_

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// The sheet's columns: Text1-Text4 and Text6 are typed inputs (length m, width mm,
// thickness mm, pieces, unit price), Text5 and Text7 the row volume (m³) and amount
// (yuan), Text8 and Text9 the total volume and total amount.
enum class Column { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9 };

inline constexpr int kRowCount = 8;
inline constexpr int kCellCount = 7 * kRowCount + 2;

// The most characters (code points) a cell holds: far beyond any number a user types or a
// result the sheet writes (the largest double takes 314), small enough that a stray paste of
// a whole document stays cheap. A longer text keeps its first kMaxTextLength characters.
inline constexpr std::size_t kMaxTextLength = 1000;

// One cell: a column and, for Text1-Text7, a row 0-7 (top row 0); row is 0 for the totals.
struct CellId {
  Column column;
  int row = 0;
  bool operator==(const CellId&) const = default;
};

// A result cell whose text sorts before its threshold shows zero or less, and is blanked.
inline constexpr std::string_view VolumeThreshold = "0.00001";
inline constexpr std::string_view AmountThreshold = "0.01";

// Ordinal comparison: `a` sorts before `b` when its first differing character code is
// lower, or when it is a proper prefix of `b`. No locale, no case folding.
bool SortsBefore(std::string_view a, std::string_view b);

// The column's name as the window knows its controls: "Text1" ... "Text9".
std::string_view ColumnName(Column column);

// Rows in the column: 8 for Text1-Text7, 1 for the totals Text8 and Text9.
int RowCountOf(Column column);

// The cell's place among the 58, from 0 (Text1 row 0) column by column to 57 (Text9).
// Throws std::out_of_range naming the cell when `id` names none.
std::size_t CellIndex(CellId id);
// The cell at `index` among the 58 (CellIndex's reverse), or none where no cell is there.
std::optional<CellId> CellAt(int index);

// The 58 cell texts (UTF-8), their change notifications and the blanking rules that empty
// a result cell showing zero or a negative value. Every rule runs synchronously inside the
// SetText that triggered it, so a blanked cell is already empty when SetText returns.
class CellSheet {
 public:
  // Told of every actual change, nested ones included, after the new text is stored;
  // it reads the current text with GetText.
  using ChangeListener = std::function<void(CellId)>;

  // Keeps a listener on the sheet; it hears nothing more once its subscription ends or is
  // reset, even from within a change being told. The sheet must outlive it.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }
    void Reset();

   private:
    friend class CellSheet;
    Subscription(CellSheet* sheet, std::uint64_t id) : sheet_(sheet), id_(id) {}
    CellSheet* sheet_ = nullptr;
    std::uint64_t id_ = 0;
  };

  CellSheet() = default;
  CellSheet(const CellSheet&) = delete;
  CellSheet& operator=(const CellSheet&) = delete;

  // Throws std::out_of_range naming the cell when `id` names no cell.
  const std::string& GetText(CellId id) const;

  // Stores `text`, cut to kMaxTextLength characters; when that differs from the current text,
  // tells the listeners and then runs the column's blanking rule. Throws std::out_of_range naming
  // the cell when `id` names none.
  void SetText(CellId id, std::string_view text);

  // Empties all 58 cells through SetText, so each changed cell notifies as usual.
  void ClearAll();

  [[nodiscard]] Subscription AddChangeListener(ChangeListener listener);

 private:
  struct Listener {
    std::uint64_t id;
    ChangeListener told;  // empty once removed
  };

  void BlankBelow(Column column, std::string_view threshold);
  void RemoveListener(std::uint64_t id);

  std::array<std::string, kCellCount> texts_;
  // Told by index from a copy, so a listener may add another during a change; one removed
  // meanwhile is emptied in place, and goes with a removal outside any change.
  std::vector<Listener> listeners_;
  std::uint64_t last_listener_id_ = 0;
  int changes_being_told_ = 0;
};

}  // namespace sheet

#endif  // VELMORA_SHEET_CELL_SHEET_H_
