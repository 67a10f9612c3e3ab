#pragma once

namespace toolkit {

// When the overlay may repaint. A repaint runs in its caller's stack, but never inside another:
// one asked for during the paint pass (by a paint handler, or by an error box's event loop inside
// it) is put off until the pass has ended and then posted to the event loop. Posted repaints are
// coalesced into one; a fill that must not be wiped by a repaint asked for before it runs that
// repaint early instead.
class RepaintCycle {
 public:
  enum class Phase { Idle, Painting, Presenting };

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }

  // A repaint is asked for: true when it may run now; false during the pass, which then owes one.
  [[nodiscard]] bool MayRepaintNow() {
    if (phase_ != Phase::Painting) return true;
    owed_after_pass_ = true;
    return false;
  }

  void BeginPass() { phase_ = Phase::Painting; }
  // Ends the pass: true when a repaint was put off during it and must be posted now.
  [[nodiscard]] bool EndPass() {
    phase_ = Phase::Idle;
    const bool owed = owed_after_pass_;
    owed_after_pass_ = false;
    return owed;
  }

  // Putting a frame on screen; a paint event meanwhile is the present's own.
  void BeginPresent() { phase_ = Phase::Presenting; }
  void EndPresent() { phase_ = Phase::Idle; }

  // A repaint is to run from the event loop: true when a post must be sent, false when one is
  // already on its way.
  [[nodiscard]] bool Post() {
    if (posted_) return false;
    posted_ = true;
    return true;
  }
  // The posted repaint arrives: true when it is still due, false when it already ran early.
  [[nodiscard]] bool TakePost() {
    const bool due = posted_;
    posted_ = false;
    return due;
  }
  // A fill is about to be drawn: true when a posted repaint is pending and must run first; the
  // post then finds nothing due.
  [[nodiscard]] bool RunPostedEarly() { return TakePost(); }

 private:
  Phase phase_ = Phase::Idle;
  bool owed_after_pass_ = false;
  bool posted_ = false;
};

}  // namespace toolkit
