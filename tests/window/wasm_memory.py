# SPDX-License-Identifier: MIT
"""What a WebAssembly program declares, as binaryen's disassembler reads it."""
import re
import subprocess
import tempfile

# The most the sheet may ever take: a phone may refuse to reserve a larger maximum.
MOST_BYTES = 16 * 1024 * 1024
PAGE_BYTES = 64 * 1024


def declared(wasm):
    """The maximum of the memory the module `wasm` (its bytes) declares (None for none), and
    the names of the globals it exports."""
    with tempfile.NamedTemporaryFile(suffix='.wasm') as file:
        file.write(wasm)
        file.flush()
        text = subprocess.run(['wasm-dis', file.name], capture_output=True, text=True,
                              check=True).stdout
    limits = re.search(r'\(memory \$\w+ (\d+)(?: (\d+))?\)', text)
    if not limits:
        raise ValueError('the module declares no memory')
    maximum = int(limits[2]) * PAGE_BYTES if limits[2] else None
    return maximum, re.findall(r'\(export "([^"]*)" \(global ', text)
