// A radiation pattern: polar points in increasing angle, read at any angle by linear interpolation.
#include "antenna/Tpattern.h"

#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <ostream>

#include "antenna/Patternfile.h"
#include "antenna/Patternstream.h"
#include "foundation/Diskdirectoryutil.h"
#include "geo/Interp.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

// The cursor is left empty: an iterator into the other pattern's set would point into a set this
// one does not own.
TPattern::TPattern(const TPattern& other)
    : FOrientation(other.FOrientation), FExplicitPoints(other.FExplicitPoints), FPoints(other.FPoints) {}

TPattern& TPattern::operator=(const TPattern& other) {
  if (this != &other) {
    FOrientation = other.FOrientation;
    FExplicitPoints = other.FExplicitPoints;
    SetPoints(other.FPoints);
  }
  return *this;
}

std::unique_ptr<TPattern> TPattern::Clone() const { return std::make_unique<TPattern>(*this); }

// lower_bound finds the first point not below angle exactly; stepping back while the previous
// point is within the tolerance, and forward while the current one is, widens that to the whole
// run. With stored 9.99995 and 10.00005 and angle 10, both are returned.
std::pair<TPattern::TPoints::const_iterator, TPattern::TPoints::const_iterator>
TPattern::Equivalents(double angle) const {
  const TPolarPoint probe(angle, 0.0);
  const auto bound = FPoints.lower_bound(angle);
  auto first = bound;
  while (first != FPoints.begin() && probe == *std::prev(first)) --first;
  auto last = bound;
  while (last != FPoints.end() && probe == *last) ++last;
  return {first, last};
}

// Only a strictly smaller distance replaces the choice, so on a tie the lower angle stays.
TPattern::TPoints::const_iterator TPattern::FindEquivalent(double angle) const {
  auto [first, last] = Equivalents(angle);
  auto nearest = FPoints.end();
  for (auto it = first; it != last; ++it) {
    if (nearest == FPoints.end() ||
        std::fabs(it->GetAngle() - angle) < std::fabs(nearest->GetAngle() - angle)) {
      nearest = it;
    }
  }
  return nearest;
}

bool TPattern::CursorIn(TPoints::const_iterator first, TPoints::const_iterator last) const {
  if (!FCursor) return false;
  for (auto it = first; it != last; ++it) {
    if (it == *FCursor) return true;
  }
  return false;
}

void TPattern::SetPoints(TPoints points) {
  FPoints = std::move(points);
  FCursor.reset();
}

void TPattern::Add(const TPolarPoint& point, bool overwrite) {
  if (std::isnan(point.GetAngle())) return;
  auto [first, last] = Equivalents(point.GetAngle());
  if (first == last) {
    // With no equivalent, last is where the point belongs in the order, so it serves as the
    // insertion hint.
    FPoints.insert(last, point);
    return;
  }
  if (!overwrite) return;
  const bool cursorMoves = CursorIn(first, last);
  // Erasing the whole run first means no stored point keeps the exact new angle, so the insert
  // cannot be refused; a cursor on an erased point moves to the new one rather than dangling.
  auto inserted = FPoints.insert(FPoints.erase(first, last), point);
  if (cursorMoves) FCursor = inserted;
}

void TPattern::Delete(const TPolarPoint& point) {
  auto found = FindEquivalent(point.GetAngle());
  if (found == FPoints.end()) return;
  // Only the nearest of up to two equivalent points is removed; a cursor on it moves to the first
  // remaining point, or to end when none remain.
  const bool cursorMoves = FCursor == found;
  FPoints.erase(found);
  if (cursorMoves) FCursor = FPoints.begin();
}

bool TPattern::Replace(const TPolarPoint& oldPoint, const TPolarPoint& newPoint) {
  if (oldPoint.GetAngle() != newPoint.GetAngle()) return false;
  auto found = FindEquivalent(oldPoint.GetAngle());
  if (found == FPoints.end()) return false;
  const bool cursorMoves = FCursor == found;
  const double storedAngle = found->GetAngle();
  auto next = FPoints.erase(found);
  // Between two stored points that are both within the tolerance, the new angle would come too
  // close to the other one: the point then keeps its stored angle and takes the new value.
  TPolarPoint replacement = newPoint;
  // Example: stored 10.00000 and 10.00009, old and new at 10.00005: the nearer 10.00009 is taken
  // out, 10.00005 is still within the tolerance of 10.00000, so the new value goes in at 10.00009.
  if (FindEquivalent(newPoint.GetAngle()) != FPoints.end()) {
    replacement = TPolarPoint(storedAngle, newPoint.GetValue());
  }
  auto inserted = FPoints.insert(next, replacement);
  if (cursorMoves) FCursor = inserted;
  return true;
}

void TPattern::Clear() {
  FPoints.clear();
  FCursor.reset();
}

const TPolarPoint* TPattern::GetPoint(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return &*std::next(FPoints.begin(), index);
}

bool TPattern::First(TPolarPoint& point) {
  if (FPoints.empty()) return false;
  FCursor = FPoints.begin();
  point = **FCursor;
  return true;
}

bool TPattern::Next(TPolarPoint& point) {
  if (FPoints.empty() || !FCursor || *FCursor == FPoints.end()) return false;
  ++*FCursor;
  // Reaching the end leaves the cursor there, so later calls keep returning false until First is
  // called.
  if (*FCursor == FPoints.end()) return false;
  point = **FCursor;
  return true;
}

TPolarPoint TPattern::GetNearestLarger(double angle) const {
  if (FPoints.empty()) return TPolarPoint();
  // Past the last point the search wraps to the first, which closes a horizontal pattern across
  // 360: with points every 45 degrees, 350 gives the point at 0.
  if (FPoints.rbegin()->GetAngle() < angle) return *FPoints.begin();
  return *FPoints.lower_bound(angle);
}

TPolarPoint TPattern::GetNearestSmaller(double angle) const {
  if (FPoints.empty()) return TPolarPoint();
  // Below the first point it wraps to the last; upper_bound then prev returns a point at exactly
  // angle itself.
  if (FPoints.begin()->GetAngle() > angle) return *FPoints.rbegin();
  return *std::prev(FPoints.upper_bound(angle));
}

double TPattern::AtAngle_deg(double angle) const {
  if (FPoints.empty()) return 0.0;
  if (FOrientation == poHorizontal) {
    TPolarPoint request;
    request.SetAngle(angle);
    const double x = request.GetAngle();
    const TPolarPoint smaller = GetNearestSmaller(x);
    const TPolarPoint larger = GetNearestLarger(x);
    // Neighbours across the 0/360 seam are read one turn away.
    double a1 = smaller.GetAngle();
    if (a1 > x) a1 -= 360.0;
    double a2 = larger.GetAngle();
    // With points every 45 degrees and a request of -10, x is 350, smaller is 315 and larger wraps
    // to 0, read as 360, so the interpolation spans 315 to 360.
    if (a2 < x) a2 += 360.0;
    return Interp(x, a1, smaller.GetValue(), a2, larger.GetValue());
  }
  // An elevation pattern is symmetric about the horizon and read up to the zenith.
  double x = angle > 90.0 ? 90.0 : angle;
  // Negative elevations are read as their mirror; beyond the stored range the value at the nearer
  // end is held.
  if (x < 0.0) x = std::fabs(x);
  if (x < FPoints.begin()->GetAngle()) return FPoints.begin()->GetValue();
  if (x > FPoints.rbegin()->GetAngle()) return FPoints.rbegin()->GetValue();
  const TPolarPoint smaller = GetNearestSmaller(x);
  const TPolarPoint larger = GetNearestLarger(x);
  return Interp(x, smaller.GetAngle(), smaller.GetValue(), larger.GetAngle(), larger.GetValue());
}

void TPattern::Omni(double value) {
  Clear();
  FOrientation = poHorizontal;
  for (int angle = 0; angle < 360; angle += 45) Add(angle, value, true);
}

UnicodeString TPattern::GetOrientationString(TLanguage language) const {
  const bool english = language == lgEnglish;
  switch (FOrientation) {
    case poHorizontal: return english ? L"Horizontal" : L"Horizontale";
    case poVertical: return english ? L"Vertical" : L"Verticale";
  }
  // Reached for an orientation outside the two enumerators, such as an integer read from a file
  // and cast as it stands.
  return english ? L"Unkwnow" : L"Inconnue";
}

bool TPattern::IsThisPatternCompletelyIdenticalTo(const TPattern& other) const {
  // The explicit-points flag is not compared; points are paired in order and must match within
  // 0.0001 in both angle and value.
  if (FOrientation != other.FOrientation || FPoints.size() != other.FPoints.size()) return false;
  constexpr double tolerance = 0.0001;
  for (auto a = FPoints.begin(), b = other.FPoints.begin(); a != FPoints.end(); ++a, ++b) {
    if (std::fabs(a->GetAngle() - b->GetAngle()) > tolerance) return false;
    if (std::fabs(a->GetValue() - b->GetValue()) > tolerance) return false;
  }
  return true;
}

namespace {

const wchar_t PatternExtension[] = L".PATTERN";

// Reads count points and adds them in file order, so that of two equivalent angles the later wins.
void ReadPoints(std::wistream& is, int count, TPattern& pattern) {
  if (count < 0) throw Exception(L"Invalid point count\n");
  for (int i = 0; i < count; ++i) {
    TPolarPoint point;
    is >> point;
    pattern.Add(point, true);
  }
}

void ReadOlderForm(std::wistream& is, TPattern& pattern) {
  pattern.Clear();
  // The block's first word was already read by the caller; in this form the count comes before the
  // orientation, and any character but H gives a vertical pattern.
  const int count = ReadInt(is);
  wchar_t orientation = 0;
  if (!(is >> orientation)) throw std::ios_base::failure("no orientation");
  pattern.SetOrientation(orientation == L'H' ? poHorizontal : poVertical);
  ReadPoints(is, count, pattern);
  // Two words close the block; they and the rest of their line carry nothing.
  ReadWord(is);
  ReadWord(is);
  is.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
}

void ReadCurrentForm(std::wistream& is, TPattern& pattern) {
  // The caller already consumed the version label; each later label is read by ReadWord and
  // discarded, so only the order of the lines matters.
  if (ReadInt(is, L"Invalid version\n") != 1) throw Exception(L"Invalid version\n");
  ReadWord(is);
  const int orientation = ReadInt(is);
  ReadWord(is);
  const int count = ReadInt(is);
  // The pattern is cleared only after the header is read, so a bad header leaves it as it was; a
  // bad point leaves the points read so far.
  pattern.Clear();
  pattern.SetOrientation(static_cast<TPatternOrientation>(orientation));
  ReadPoints(is, count, pattern);
}

}  // namespace

std::wostream& operator<<(std::wostream& os, const TPattern& pattern) {
  TRightAlignGuard align(os);
  // A pattern without explicit points is written with a count of 0 and reads back empty.
  const bool withPoints = pattern.ExplicitPoints();
  WriteLabel(os, L"Pattern_Version: ");
  os << 1 << L'\n';
  WriteLabel(os, L"Orientation: ");
  os << static_cast<int>(pattern.GetOrientation()) << L'\n';
  WriteLabel(os, L"PointCount: ");
  os << (withPoints ? pattern.GetCount() : 0) << L'\n';
  if (withPoints) {
    for (const TPolarPoint& point : pattern.GetPoints()) {
      // The width applies to the next formatted output only, which is the angle printed by the
      // point's operator<<.
      os.width(30);
      os << point << L'\n';
    }
  }
  return os;
}

std::wistream& operator>>(std::wistream& is, TPattern& pattern) {
  try {
    const std::wstring first = ReadWord(is, L"Invalid version\n");
    // The first word picks the form: an older block opens with a word starting [PATTERNv, the
    // current one with its version label.
    if (first.starts_with(L"[PATTERNv")) {
      ReadOlderForm(is, pattern);
    } else {
      ReadCurrentForm(is, pattern);
    }
  } catch (const Exception& e) {
    throw Exception(L"Unable to load pattern from stream.\n" + e.Message);
  } catch (...) {
    throw Exception(L"Unable to load pattern from stream.\nAn undefined error has occured.");
  }
  return is;
}

void TPattern::SaveToFile(const UnicodeString& fileName) const {
  const UnicodeString name = WithExtension(fileName, PatternExtension);
  try {
    CheckWritable(name);
    WriteTextFile(name, [this](std::wostream& os) { os << *this; });
  } catch (const Exception& e) {
    throw Exception(L"Unable to save pattern to file.\n" + e.Message);
  }
}

void TPattern::LoadFromFile(const UnicodeString& fileName) {
  const UnicodeString name = WithExtension(fileName, PatternExtension);
  if (!FileExistsNoMsg(name)) throw Exception(L"File '" + EscapeControlCharacters(name) + L"' does not exist.\n");
  LoadPatternFile(*this, name, &TPattern::Clear);
}

}  // namespace vx
