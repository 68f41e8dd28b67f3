#include "audio_worker.h"

namespace Uoskeva::Record {

TAudioWorker::TAudioWorker(TAudioStream& stream) : Stream(stream), Thread([this] { Run(); }) {}

TAudioWorker::~TAudioWorker() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Queued.clear();
    }
    Stop();
}

void TAudioWorker::Add(std::span<const float> stereo) {
    if (stereo.empty()) return;
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Queued.emplace_back(stereo.begin(), stereo.end());
    }
    Wake.notify_one();
}

int TAudioWorker::Finish() {
    Stop();
    // The thread has ended: the encoder is this thread's now.
    const int result = Stream.Flush(*this);
    const std::lock_guard<std::mutex> hold(Lock);
    if (result < 0 && EncoderError == 0) EncoderError = result;
    return EncoderError;
}

int TAudioWorker::Deliver(TEncoderOutput& output) {
    std::vector<TMade> made;
    int error = 0;
    {
        const std::lock_guard<std::mutex> hold(Lock);
        made.swap(Made);
        error = EncoderError;
    }
    for (TMade& packet : made)
        if (!output.Write(*packet.Packet, *packet.Codec, packet.StreamIndex)) return AVERROR(EIO);
    return error;
}

void TAudioWorker::Run() {
    std::unique_lock<std::mutex> hold(Lock);
    for (;;) {
        Wake.wait(hold, [this] { return Stopping || !Queued.empty(); });
        if (Queued.empty()) return; // stopping, and all encoded
        const std::vector<float> stereo = std::move(Queued.front());
        Queued.pop_front();
        if (EncoderError != 0) continue; // a failed encoder takes no more
        hold.unlock();
        const int result = Stream.Add(stereo, *this);
        hold.lock();
        if (result < 0) EncoderError = result;
    }
}

bool TAudioWorker::Write(AVPacket& packet, const AVCodecContext& codec, int streamIndex) {
    TPacket kept(av_packet_alloc());
    if (!kept) return false;
    av_packet_move_ref(kept.get(), &packet);
    const std::lock_guard<std::mutex> hold(Lock);
    Made.push_back({std::move(kept), &codec, streamIndex});
    return true;
}

void TAudioWorker::Stop() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Stopping = true;
    }
    Wake.notify_one();
    if (Thread.joinable()) Thread.join();
}

} // namespace Uoskeva::Record
