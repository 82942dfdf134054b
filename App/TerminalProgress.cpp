#include "App/TerminalProgress.h"

#include "Scr/Control/LoginManager.h"
#include "Scr/Mode/AsyncArgs.h"

#include <algorithm>
#include <iostream>

std::string TerminalProgress::Line(double progress, const std::string& status)
{
    const int filled = std::clamp(int(progress * kWidth), 0, kWidth);
    return "[" + std::string(size_t(filled), '#') + std::string(size_t(kWidth - filled), '.') + "] " + status;
}

std::ostream& TerminalProgress::Stream() const
{
    return out ? *out : std::cerr;
}

void TerminalProgress::Draw(const std::string& line)
{
    if (line != shown_) Stream() << "\r" << line << std::flush;
    shown_ = line;
}

void TerminalProgress::Update()
{
    // Before the login scene's own step, which drops the record in the frame it sees the job end
    // and may then log as it starts the scripts: the bar's line ends first.
    auto login = LoginManager::_instance.lock();
    if (login && login->mAssetsAsyncArgs) job_ = login->mAssetsAsyncArgs;
    if (!job_ || !(job_->GetIsDone() || job_->GetError())) return;
    const double progress = job_->GetProgress();
    Draw(Line(progress, LoginManager::ProgressText(progress)));
    Stream() << "\n" << std::flush;
    job_.reset();
    shown_.clear();
}

void TerminalProgress::LateUpdate()
{
    auto login = LoginManager::_instance.lock();
    auto status = login ? login->mText.lock() : nullptr;
    if (!job_ || !status || status->text().empty()) return;
    Draw(Line(job_->GetProgress(), status->text()));
}
