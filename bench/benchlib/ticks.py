"""The microbenchmark of one working tick and one idle tick."""
import json
import subprocess


def measure(binary, session_env):
    """Runs tick_bench offscreen with the session's own home and folders."""
    env = dict(session_env, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=0.5"],
                         env=env, capture_output=True, text=True, check=True)
    results = []
    for b in json.loads(out.stdout)["benchmarks"]:
        scale = {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        results.append((b["name"], b["real_time"] * scale, b["iterations"]))
    return results
