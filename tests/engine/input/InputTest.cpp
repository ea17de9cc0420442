/*
 * Checks how scripted and fed input events turn into the touches, mouse buttons, keys and text
 * that a frame shows. Events are queued with a time or fed directly, a step of 0.01 s takes in
 * those that are due, and the static queries then answer for that frame. The main rule is that a
 * touch shows one phase a frame, so events that fall together are spread over later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/EngineFixture.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
constexpr float kFrame = 0.01f;

/// Each frame's touches as "id:phase@x,y" (or "-" without touches).
std::string Describe() {
    if (Input::touchCount() == 0) return "-";
    std::string out;
    for (const Touch& t : Input::touches()) {
        // Indexed by the phase's number, so the names must stay in the order of TouchPhase.
        static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        if (!out.empty()) out += " ";
        out += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    }
    return out;
}

class InputTest : public EngineTest {
protected:
    // Steps n frames and describes the touches after each; the clock runs on between calls, so
    // later script times count from the start of the test.
    std::vector<std::string> Frames(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            eng.Step(kFrame);
            out.push_back(Describe());
        }
        return out;
    }
};
}  // namespace

TEST_F(InputTest, ScriptedTapShowsEachPhaseForOneFrame) {
    // Pressed at 0.025 and lifted at 0.045: the third frame, ending at 0.03, shows the press, the
    // fourth the held finger and the fifth, ending at 0.05, the lift.
    Input::script().Tap(0.025, {100, 200}, 0.02f);
    auto frames = Frames(7);
    EXPECT_EQ(frames, (std::vector<std::string>{"-", "-", "0:Began@100,200", "0:Stationary@100,200",
                                                "0:Ended@100,200", "-", "-"}));
    EXPECT_EQ(Input::script().pending(), 0u);
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillShowBothPhases) {
    Input::script().Tap(0.005, {10, 20}, 0.001f);  // both inside the first frame
    EXPECT_EQ(Frames(3), (std::vector<std::string>{"0:Began@10,20", "0:Ended@10,20", "-"}));

    // Lifting and pressing again in one frame: the new press waits for the next frame.
    Input::script().Press(0.035, {1, 1});
    Input::script().Release(0.045, {1, 1});
    Input::script().Press(0.046, {2, 2});
    EXPECT_EQ(Frames(4), (std::vector<std::string>{"0:Began@1,1", "0:Ended@1,1", "0:Began@2,2", "0:Stationary@2,2"}));
}

TEST_F(InputTest, SwipeMovesWithDeltasAndEndsAtItsTarget) {
    Input::script().Swipe(0.0, {100, 100}, {100, 500}, 0.1f, 4);
    Vector2 travelled;
    std::vector<TouchPhase> phases;
    // Stops at the lift so that its frame can still be queried below; the limit of 14 keeps a
    // swipe that never ends from looping on.
    for (int i = 0; i < 14 && (phases.empty() || phases.back() != TouchPhase::Ended); ++i) {
        eng.Step(kFrame);
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        travelled += t.deltaPosition;
        phases.push_back(t.phase);
    }
    ASSERT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), TouchPhase::Moved), 3);  // the fourth move ends with the lift
    // The deltas must add up to the whole way, so the frame of the lift has to carry the last
    // move's share as well.
    EXPECT_EQ(travelled, Vector2(0, 400));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 500));
}

TEST_F(InputTest, LeftMouseButtonIsFingerZeroAndBack) {
    auto& in = Input::system();
    // Moving the mouse with no button down changes its position but makes no touch.
    in.FeedMouseMove({5, 5});
    eng.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(5, 5));

    in.FeedMouseButton(0, true, {50, 60});
    eng.Step(kFrame);
    EXPECT_EQ(Describe(), "0:Began@50,60");
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    in.FeedMouseMove({70, 60});
    eng.Step(kFrame);
    EXPECT_EQ(Describe(), "0:Moved@70,60");
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    in.FeedMouseButton(0, false, {70, 60});
    eng.Step(kFrame);
    EXPECT_EQ(Describe(), "0:Ended@70,60");
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    in.FeedMouseButton(1, true, {1, 2});  // the right button is no touch
    eng.Step(kFrame);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // The left button went up a frame ago, and the right one must not count for it.
    EXPECT_FALSE(Input::GetMouseButton(0));

    in.Feed({0, PointerEvent::Kind::Down, {9, 9}});  // a finger drives the left button
    eng.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(9, 9));
}

TEST_F(InputTest, FingersAreTrackedApartInTheOrderTheyWentDown) {
    auto& s = Input::script();
    // Finger 3 goes down first and so is listed first, whatever its number; a touch's index is its
    // place in this order, not its id.
    s.Press(0.0, {10, 10}, 3);
    s.Press(0.0, {20, 20}, 1);
    s.Move(0.015, {30, 30}, 1);
    s.Release(0.025, {10, 10}, 3);
    EXPECT_EQ(Frames(3), (std::vector<std::string>{"3:Began@10,10 1:Began@20,20", "3:Stationary@10,10 1:Moved@30,30",
                                                   "3:Ended@10,10 1:Stationary@30,30"}));
    // The lifted finger still counts in its last frame, so there are two touches, at 0 and 1, and
    // index 2 is just past the end.
    EXPECT_THROW(Input::GetTouch(2), std::out_of_range);
    EXPECT_THROW(Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, TextKeysWheelAndAccelerometer) {
    EXPECT_EQ(Vector3(Input::acceleration()), Vector3::zero());  // a desktop has none
    auto& s = Input::script();
    // Texts typed within one frame are joined in order, including letters of more than one byte.
    s.Type(0.0, "ab");
    s.Type(0.001, "ç");
    // One call stands for a short press: down in this frame and up in the next.
    s.Key(0.0, KeyCode::Return);
    s.Scroll(0.0, {0, -3});
    s.Accelerate(0.0, {0, -1, 0});
    eng.Step(kFrame);
    EXPECT_EQ(Input::inputString(), "abç");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -3));
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
    eng.Step(kFrame);
    // Text and wheel belong to a single frame and are empty in the next, unlike the acceleration
    // below.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));  // a reading stays until the next one
}
