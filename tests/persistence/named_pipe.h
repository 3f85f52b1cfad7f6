#pragma once

#include "persistence/errors.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace brastelin::test {

// A named pipe: opening it for reading waits until some program opens it for writing.
inline void MakeNamedPipe(const std::filesystem::path& pipe) {
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << pipe;
}

// The text of the FileError the read throws. A read that waits on the pipe is released by a
// writer after a while, so that the test fails instead of hanging.
inline std::string FileErrorWithoutWaiting(const std::filesystem::path& pipe,
                                           const std::function<void()>& read) {
    auto done = std::async(std::launch::async, [&] {
        try {
            read();
        } catch (const FileError& error) {
            return std::string(error.what());
        }
        return std::string("no FileError");
    });
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waited on the pipe " << pipe;
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    return done.get();
}

} // namespace brastelin::test
