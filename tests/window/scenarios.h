// SPDX-License-Identifier: MIT
#ifndef VELMORA_TESTS_WINDOW_SCENARIOS_H_
#define VELMORA_TESTS_WINDOW_SCENARIOS_H_

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "result_sheets.h"
#include "scenarios_text.h"

// The user stories of tests/window/scenarios.txt, which every front-end's driver performs:
// rows, shorthands and repeats spelled out, boxes by their spoken names ("长 第1行").
namespace velmora_test {

struct Step {
  std::string verb, target, text;  // "type" "长 第1行" "4"; "key" "" "Tab"; "click" "button" ""
};

struct Scenario {
  std::string name;
  std::vector<std::string> where;
  std::vector<Step> steps;
  std::vector<std::pair<std::string, std::string>> checks;  // box, "all", "focus" or "message"
};

inline std::string Spoken(const std::string& box) {
  if (box.empty() || box.back() < '1' || box.back() > '8') return box;
  return box.substr(0, box.size() - 1) + " 第" + box.back() + "行";
}

inline std::vector<Step> Steps(const std::string& step) {
  const std::vector<std::string> words = Split(step, ' ');
  const std::string& verb = words.at(0);
  if (verb == "row") {
    std::vector<Step> typed;
    const char* const headings[] = {"长", "宽", "厚", "件", "单价"};
    for (std::size_t i = 0; i < 5; ++i) {
      typed.push_back({"type", Spoken(headings[i] + words.at(1)), words.at(i + 2)});
    }
    return typed;
  }
  if (verb == "key") {
    const auto star = words.at(1).find('*');
    const int times = star == std::string::npos ? 1 : std::stoi(words[1].substr(star + 1));
    return std::vector<Step>(times, Step{"key", "", words[1].substr(0, star)});
  }
  if (verb == "keys") return {{verb, "", words.at(1)}};
  if (verb == "type") return {{verb, Spoken(words.at(1)), words.at(2)}};
  if (verb == "click" || verb == "nudge") return {{verb, Spoken(words.at(1)), ""}};
  throw std::invalid_argument("no such step: " + step);
}

inline std::vector<Scenario> Scenarios() {
  std::vector<Scenario> scenarios;
  for (const std::string& line : Split(kScenariosText, '\n')) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = Split(line, '|');
    Scenario scenario{fields.at(0), Split(fields.at(1), ' '), {}, {}};
    for (const std::string& step : Split(fields.at(2), ';')) {
      if (step.empty()) continue;
      for (Step& one : Steps(step)) scenario.steps.push_back(std::move(one));
    }
    for (const std::string& check : Split(fields.at(3), ';')) {
      if (check.empty()) continue;
      const auto equals = check.find('=');
      const std::string what = check.substr(0, equals), want = check.substr(equals + 1);
      scenario.checks.emplace_back(Spoken(what), what == "focus" ? Spoken(want) : want);
    }
    scenarios.push_back(std::move(scenario));
  }
  return scenarios;
}

// Whether the row holds on `front_end` (qt, win32, web or weixin).
inline bool HoldsOn(const Scenario& scenario, const std::string& front_end) {
  bool holds = false;
  for (const std::string& where : scenario.where) {
    if (where != "all" && where != "desktop" && where != "phone" && where != "qt" &&
        where != "win32" && where != "web" && where != "weixin") {
      throw std::invalid_argument(scenario.name + ": no such place: " + where);
    }
    holds = holds || where == "all" || where == front_end ||
            where == (front_end == "weixin" ? "phone" : "desktop");
  }
  return holds;
}

// What a row's checks find wrong in what the window shows then: `shown` maps each box's
// spoken name to its text, "focus" to the focused control's, "messages" to how many showed
// and "message" to the first one's text.
inline std::vector<std::string> Faults(const Scenario& scenario,
                                       std::map<std::string, std::string> shown) {
  std::vector<std::string> faults;
  const auto expect = [&](const std::string& what, const std::string& want, bool whole = true) {
    const std::string& seen = shown[what];
    if (whole ? seen != want : seen.find(want) == std::string::npos) {
      faults.push_back(scenario.name + ": " + what + " is \"" + seen + "\"");
    }
  };
  if (shown.size() != 58 + 3) faults.push_back(scenario.name + ": not 58 boxes");
  const bool told = std::any_of(scenario.checks.begin(), scenario.checks.end(),
                                [](const auto& check) { return check.first == "message"; });
  expect("messages", told ? "1" : "0");
  for (const auto& [what, want] : scenario.checks) {
    if (what == "all") {
      for (const auto& [box, text] : shown) {
        if (box != "focus" && !box.starts_with("message")) expect(box, want);
      }
    } else {
      expect(what, want, what != "message");
    }
  }
  return faults;
}

// Performs every row that holds on `front_end`, each on a program `start` gives afresh, and
// returns what failed. A step the driver does not understand fails its row.
template <typename Start>
std::vector<std::string> RunScenarios(const std::string& front_end, Start start, int& ran) {
  std::vector<std::string> faults;
  ran = 0;
  for (const Scenario& scenario : Scenarios()) {
    if (!HoldsOn(scenario, front_end)) continue;
    ++ran;
    auto driver = start();
    for (const Step& step : scenario.steps) {
      if (!driver->Do(step)) faults.push_back(scenario.name + ": cannot " + step.verb);
    }
    for (std::string& fault : Faults(scenario, driver->Shown())) faults.push_back(std::move(fault));
  }
  if (ran == 0) faults.emplace_back("no row holds on " + front_end);
  return faults;
}

}  // namespace velmora_test

#endif  // VELMORA_TESTS_WINDOW_SCENARIOS_H_
