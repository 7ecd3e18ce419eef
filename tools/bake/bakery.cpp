/*
 * Plans the jobs, runs those whose inputs or outputs no longer match the ledger, and sweeps away
 * files that no job made. Worker threads only read the old ledger, and each result goes into a
 * slot of its own. Once they have joined, one thread merges the results, finds clashes and writes
 * the new ledger. A failed job is left out of it and so runs again next time.
 */
#include "bake/bakery.h"

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/plan.h"
#include "platform/storage/disk.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// What a job read and wrote when it last ran.
struct Record {
    // From the name of an input to its fingerprint when the job ran.
    std::map<std::string, std::size_t> inputs;
    Words outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, inputs, outputs)

struct Ledger {
    std::size_t bakerVersion = 0;
    std::map<std::string, Record> records;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Ledger, bakerVersion, records)

struct Outcome {
    Record record;
    bool baked = false;
    std::string error;
};

Ledger readLedger(const fs::path& file) {
    try {
        return nlohmann::json::parse(engine::disk::read(file).value_or("")).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        // A missing or damaged ledger counts as an empty one, so nothing passes as up to date.
        return {};
    }
}

// Outputs are checked only for being there, inputs for their content: a deleted output brings its
// job back, an edited one does not.
bool isCurrent(const Folders& folders, const Record& record) {
    return std::ranges::all_of(record.inputs,
                               [&](const auto& input) { return fingerprint(folders, input.first) == input.second; }) &&
           std::ranges::all_of(record.outputs,
                               [&](const std::string& output) { return fs::exists(folders.output / output); });
}

Outcome bringUpToDate(const Folders& folders, const Job& job, const Ledger& ledger) {
    const auto known = ledger.records.find(job.key());
    if (known != ledger.records.end() && isCurrent(folders, known->second)) return {known->second};
    Workshop workshop(folders);
    try {
        job.recipe(workshop, job.order);
        return {{workshop.inputs(), workshop.outputs()}, true};
    } catch (const std::exception& error) {
        // An exception that left a worker thread would end the process, so it becomes text here.
        // The record stays empty, so files that this job made in an earlier run are removed as
        // orphans.
        return {.error = job.origin + ": " + error.what()};
    }
}

void removeOrphans(const fs::path& output, const std::map<std::string, std::string>& makers) {
    // Collected first, because removing files during the walk could upset the iterator.
    std::vector<fs::path> orphans;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.is_regular_file() && !makers.contains(entry.path().lexically_relative(output)))
            orphans.push_back(entry.path());
    }
    for (const fs::path& orphan : orphans) fs::remove(orphan);
}

}  // namespace

Report bakeAll(const Folders& folders, unsigned threads, std::size_t bakerVersion) {
    const fs::path ledgerFile = folders.output.string() + ".ledger";
    // Without this check, `removeOrphans` would delete whatever a mistyped output folder holds.
    if (!fs::exists(ledgerFile) && fs::exists(folders.output) && !fs::is_empty(folders.output)) {
        return {.errors = {folders.output.string() + " holds files that were not baked; empty it first"}};
    }
    fs::create_directories(folders.output);
    Ledger before = readLedger(ledgerFile);
    // The emptied ledger is written before any job runs. A run that is cut short then leaves a
    // ledger behind, and the next one is not refused by the check above.
    if (before.bakerVersion != bakerVersion) engine::disk::write(ledgerFile, nlohmann::json(before = {}).dump());

    std::vector<Job> jobs;
    try {
        jobs = planJobs(folders);
    } catch (const std::exception& error) {
        // A failed plan returns before the sweep, so the earlier outputs stay.
        return {.errors = {error.what()}};
    }
    std::vector<Outcome> outcomes(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers(std::max(threads, 1u));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            // The atomic counter gives each index to one worker, and `outcomes` never grows
            // meanwhile, so no lock is needed.
            for (std::size_t i; (i = next++) < jobs.size();) outcomes[i] = bringUpToDate(folders, jobs[i], before);
        });
    }
    for (std::thread& worker : workers) worker.join();

    Report report;
    Ledger after{bakerVersion};
    std::map<std::string, std::string> makers;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Outcome& outcome = outcomes[i];
        for (const std::string& output : outcome.record.outputs) {
            // The first job to claim an output keeps it; a later one gets the error and no record,
            // even if its recipe ran well.
            const auto [maker, isFirst] = makers.emplace(output, jobs[i].origin);
            if (!isFirst) outcome.error = jobs[i].origin + ": " + output + " is also made by " + maker->second;
        }
        if (outcome.error.empty()) {
            ++(outcome.baked ? report.baked : report.upToDate);
            // Several jobs can fail with the same text, which is then reported once.
            after.records[jobs[i].key()] = std::move(outcome.record);
        } else if (std::ranges::count(report.errors, outcome.error) == 0) {
            report.errors.push_back(outcome.error);
        }
    }
    removeOrphans(folders.output, makers);
    engine::disk::write(ledgerFile, nlohmann::json(after).dump());
    return report;
}

}  // namespace bake
