#pragma once

namespace drav {

// Where on an element's location curve a join sits. Start and End are the curve's ends (factor 0 and 1);
// Middle is anywhere between, as when another wall abuts it (a T-join).
enum class JoinPosition : int {
    Start = 0,
    End = 1,
    Middle = 2,
};

}  // namespace drav
