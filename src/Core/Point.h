#pragma once

namespace vantrel {

// A point of the model's plane (canvas units, or screen points for actions).
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace vantrel
