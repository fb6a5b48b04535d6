// The polygon clipper's C interface (structures, operation codes, clip and free), kept so that
// polygon code written against it runs unchanged; the clipping itself is done by Clipper.
#pragma once

#include <stdexcept>

namespace vx::gpc {

typedef enum {
  GPC_DIFF,   // subject minus clip
  GPC_INT,    // intersection
  GPC_XOR,    // exclusive or
  GPC_UNION   // union
} gpc_op;

typedef struct {
  double x;
  double y;
} gpc_vertex;

typedef struct {
  int num_vertices;
  gpc_vertex *vertex;  // malloc'ed
} gpc_vertex_list;

typedef struct {
  int num_contours;
  int *hole;                 // malloc'ed, 1 for a hole, 0 for an outer contour
  gpc_vertex_list *contour;  // malloc'ed
} gpc_polygon;

// What gpc_polygon_clip raises for input it cannot clip.
class EPolygonClipError : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

// Fills result (whose earlier content is overwritten, not released) with the operation on subject and
// clip, every contour of both taken under the even-odd rule whatever its hole flag. The result holds the
// outer contours, each followed by its holes. Raises std::bad_alloc when memory runs out, and
// EPolygonClipError for an unknown operation, a coordinate that is not finite or input the clipper
// gives up on; result is then left untouched.
void gpc_polygon_clip(gpc_op operation, gpc_polygon *subject, gpc_polygon *clip, gpc_polygon *result);

// Releases the arrays of a polygon (not the structure itself) and leaves it empty.
void gpc_free_polygon(gpc_polygon *polygon);

}  // namespace vx::gpc
