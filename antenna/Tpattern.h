// A radiation pattern: polar points in increasing angle with an orientation, read at any angle by
// linear interpolation; its text block and its ".PATTERN" files.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "antenna/Tpolarpoint.h"
#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

enum TPatternOrientation : int { poHorizontal = 0, poVertical = 1 };

// Points are kept in exact angle order; the angle tolerance is applied when neighbours are searched,
// which keeps the order a strict one whatever points come in.
struct TExactAngleLess {
  using is_transparent = void;
  bool operator()(const TPolarPoint& a, const TPolarPoint& b) const { return a.GetAngle() < b.GetAngle(); }
  bool operator()(const TPolarPoint& a, double b) const { return a.GetAngle() < b; }
  bool operator()(double a, const TPolarPoint& b) const { return a < b.GetAngle(); }
};

class TPattern {
public:
  using TPoints = std::set<TPolarPoint, TExactAngleLess>;

  TPattern() = default;
  TPattern(const TPattern& other);
  TPattern& operator=(const TPattern& other);
  virtual ~TPattern() = default;
  virtual std::unique_ptr<TPattern> Clone() const;

  TPatternOrientation GetOrientation() const { return FOrientation; }
  bool ExplicitPoints() const { return FExplicitPoints; }
  // Every point in increasing angle: the way to walk a pattern without a cursor.
  const TPoints& GetPoints() const { return FPoints; }

  // A point within the angle tolerance of stored ones replaces all of them when overwrite is true;
  // otherwise the stored ones stay and the new point is dropped. A NaN angle names no direction and
  // is ignored.
  void Add(const TPolarPoint& point, bool overwrite);
  void Add(double angle, double value, bool overwrite) { Add(TPolarPoint(angle, value), overwrite); }
  void Delete(const TPolarPoint& point);
  void Delete(double angle) { Delete(TPolarPoint(angle, 0.0)); }
  // Changes the value of the stored point at old's angle; old and new must have the same angle.
  bool Replace(const TPolarPoint& oldPoint, const TPolarPoint& newPoint);
  bool Replace(double angle, const TPolarPoint& newPoint) { return Replace(TPolarPoint(angle, 0.0), newPoint); }
  bool Replace(double angle, double value) { return Replace(TPolarPoint(angle, 0.0), TPolarPoint(angle, value)); }
  void Clear();

  int GetCount() const { return static_cast<int>(FPoints.size()); }
  // Walks from the first point: use GetPoints to visit them all.
  const TPolarPoint* GetPoint(int index) const;
  bool First(TPolarPoint& point);
  bool Next(TPolarPoint& point);
  TPolarPoint GetNearestLarger(double angle) const;
  TPolarPoint GetNearestSmaller(double angle) const;

  virtual double AtAngle_deg(double angle) const;
  void Omni(double value);
  void SetOrientation(TPatternOrientation orientation) { FOrientation = orientation; }
  UnicodeString GetOrientationString(TLanguage language) const;
  virtual bool IsThisPatternCompletelyIdenticalTo(const TPattern& other) const;

  void SaveToFile(const UnicodeString& fileName) const;
  void LoadFromFile(const UnicodeString& fileName);

protected:
  void SetExplicitPoints(bool explicitPoints) { FExplicitPoints = explicitPoints; }
  // Puts a new point set in place; a traversal in progress must start again with First.
  void SetPoints(TPoints points);

private:
  // The stored points within the angle tolerance of angle: none, one or two of them.
  std::pair<TPoints::const_iterator, TPoints::const_iterator> Equivalents(double angle) const;
  // The stored point nearest to angle within the tolerance, or end.
  TPoints::const_iterator FindEquivalent(double angle) const;
  bool CursorIn(TPoints::const_iterator first, TPoints::const_iterator last) const;

  TPatternOrientation FOrientation = poHorizontal;
  bool FExplicitPoints = true;
  TPoints FPoints;
  std::optional<TPoints::const_iterator> FCursor;
};

std::wostream& operator<<(std::wostream& os, const TPattern& pattern);
std::wistream& operator>>(std::wistream& is, TPattern& pattern);

}  // namespace vx
