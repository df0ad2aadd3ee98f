// A file system of one file whose every look-up, open and read takes a set
// time, as on a hung network mount: the end-to-end test's way to show that
// a sound file never holds the clock's tick. It speaks the kernel's FUSE
// protocol on /dev/fuse itself (run as root, in a mount namespace of the
// test's own), so it needs no FUSE library.
//
//   slow_fuse MOUNTPOINT SOURCE DELAY_MS
//       serves SOURCE's bytes as MOUNTPOINT/slow.wav until killed
#include <linux/fuse.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::uint64_t kRoot = FUSE_ROOT_ID, kFile = 2;
constexpr const char* kName = "slow.wav";

std::string contents;
int delayMs = 0;
int device = -1;

void Wait() { std::this_thread::sleep_for(std::chrono::milliseconds(delayMs)); }

void Reply(std::uint64_t unique, int error, const void* body = nullptr, std::size_t size = 0) {
    fuse_out_header header{};
    header.len = static_cast<std::uint32_t>(sizeof header + size);
    header.error = -error;
    header.unique = unique;
    std::vector<char> out(sizeof header + size);
    std::memcpy(out.data(), &header, sizeof header);
    if (size) std::memcpy(out.data() + sizeof header, body, size);
    if (::write(device, out.data(), out.size()) < 0 && errno != ENOENT) std::perror("slow_fuse: reply");
}

fuse_attr AttrOf(std::uint64_t node) {
    fuse_attr attr{};
    attr.ino = node;
    attr.nlink = 1;
    attr.blksize = 4096;
    if (node == kRoot) {
        attr.mode = S_IFDIR | 0755;
    } else {
        attr.mode = S_IFREG | 0644;
        attr.size = contents.size();
        attr.blocks = (contents.size() + 511) / 512;
    }
    return attr;
}

void Serve(const fuse_in_header& in, const char* body) {
    switch (in.opcode) {
    case FUSE_INIT: {
        const auto& init = *reinterpret_cast<const fuse_init_in*>(body);
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = std::min<std::uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
        out.max_readahead = init.max_readahead;
        out.max_write = 4096;
        out.time_gran = 1;
        Reply(in.unique, 0, &out, sizeof out);
        return;
    }
    case FUSE_LOOKUP: {
        if (in.nodeid != kRoot || std::strcmp(body, kName) != 0) return Reply(in.unique, ENOENT);
        Wait();
        fuse_entry_out out{};
        out.nodeid = kFile;
        out.generation = 1;
        out.attr = AttrOf(kFile);  // valid for no time: every stat asks again
        return Reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_GETATTR: {
        if (in.nodeid == kFile) Wait();
        fuse_attr_out out{};
        out.attr = AttrOf(in.nodeid);
        return Reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_OPEN:
    case FUSE_OPENDIR: {
        if (in.opcode == FUSE_OPEN) Wait();
        fuse_open_out out{};
        out.fh = 1;
        out.open_flags = in.opcode == FUSE_OPEN ? FOPEN_DIRECT_IO : 0;  // no page cache: every read waits
        return Reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_READ: {
        Wait();
        const auto& read = *reinterpret_cast<const fuse_read_in*>(body);
        const std::size_t at = std::min<std::size_t>(read.offset, contents.size());
        const std::size_t size = std::min<std::size_t>(read.size, contents.size() - at);
        return Reply(in.unique, 0, contents.data() + at, size);
    }
    case FUSE_READDIR: return Reply(in.unique, 0);  // nothing to list
    case FUSE_RELEASE:
    case FUSE_RELEASEDIR:
    case FUSE_FLUSH: return Reply(in.unique, 0);
    case FUSE_STATFS: {
        fuse_statfs_out out{};
        out.st.bsize = 4096;
        out.st.namelen = 255;
        return Reply(in.unique, 0, &out, sizeof out);
    }
    case FUSE_FORGET:
    case FUSE_BATCH_FORGET:
    case FUSE_INTERRUPT: return;  // answered by nothing
    case FUSE_DESTROY: Reply(in.unique, 0); std::exit(0);
    default: return Reply(in.unique, ENOSYS);
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: slow_fuse MOUNTPOINT SOURCE DELAY_MS\n");
        return 2;
    }
    std::ifstream source(argv[2], std::ios::binary);
    contents.assign(std::istreambuf_iterator<char>(source), {});
    delayMs = std::atoi(argv[3]);
    device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0) {
        std::perror("slow_fuse: /dev/fuse");
        return 1;
    }
    const std::string options =
        "fd=" + std::to_string(device) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (::mount("slow_fuse", argv[1], "fuse.slow_fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        std::perror("slow_fuse: mount");
        return 1;
    }
    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 65536);
    for (;;) {
        const ssize_t got = ::read(device, buffer.data(), buffer.size());
        if (got < 0 && (errno == EINTR || errno == ENOENT)) continue;
        if (got < 0) return errno == ENODEV ? 0 : 1;  // ENODEV: unmounted
        if (static_cast<std::size_t>(got) < sizeof(fuse_in_header)) continue;
        const auto& in = *reinterpret_cast<const fuse_in_header*>(buffer.data());
        Serve(in, buffer.data() + sizeof in);
    }
}
