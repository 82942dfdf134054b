#pragma once
// Shows the login scene's first-run unpack on the terminal: the status line behind a bar of the
// job's real progress, redrawn in place when it changes and ended with a line break. It must be
// created before the login scene's host, so that it sees the job in the frame in which it ends.

#include "Engine/MonoBehaviour.h"

#include <memory>
#include <ostream>
#include <string>

class AsyncArgs;

class TerminalProgress : public Engine::MonoBehaviour {
public:
    static constexpr int kWidth = 30;

    // The bar and the text as drawn for a progress from 0 to 1.
    static std::string Line(double progress, const std::string& status);

    std::ostream* out = nullptr;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    std::ostream& Stream() const;
    void Draw(const std::string& line);

    std::string shown_;
    // The job being drawn, held until its end is drawn.
    std::shared_ptr<AsyncArgs> job_;
};
