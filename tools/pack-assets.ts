// Turns the built pages into the C++ source of the program's asset table.
// Usage: pack-assets <folder of built pages> <source file to write>
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [folder, output] = process.argv.slice(2);
if (!folder || !output) throw new Error('usage: pack-assets <folder> <output>');

const compress = (bytes: Buffer) =>
  brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_LGWIN]: 22, [constants.BROTLI_PARAM_QUALITY]: 9 },
  });

const policyHash = (content: Buffer | string) =>
  `'sha256-${createHash('sha256').update(content).digest('base64')}'`;

const octal = Array.from({ length: 256 }, (_, byte) => `\\${byte.toString(8)}`);
const bytesLiteral = (bytes: Buffer) => `"${Array.from(bytes, (byte) => octal[byte]).join('')}"sv`;
const textLiteral = (text: string) => `${JSON.stringify(text)}sv`;
const array = (type: string, name: string, rows: string[]) =>
  `constexpr std::array<${type}, ${rows.length}> ${name}{{\n${rows.join(',\n')}\n}};`;

// The program finds a file by binary search, so the order is that of the keys' bytes.
const files = readdirSync(folder, { recursive: true, encoding: 'utf8' })
  .filter((name) => statSync(join(folder, name)).isFile())
  .map((name) => ({ key: `/${name}`, bytes: readFileSync(join(folder, name)) }))
  .sort((a, b) => Buffer.compare(Buffer.from(a.key), Buffer.from(b.key)));

const assets = files.map(
  ({ key, bytes }) => `{${textLiteral(key)}, ${bytesLiteral(compress(bytes))}}`,
);

const moduleHashes = files
  .filter(({ key }) => key.endsWith('.js'))
  .sort((a, b) => (a.key.toLowerCase() < b.key.toLowerCase() ? -1 : 1))
  .map(({ bytes }) => textLiteral(policyHash(bytes)));

const pageHashes = files
  .filter(({ key }) => key.endsWith('.html'))
  .flatMap(({ key, bytes }) =>
    Array.from(
      bytes.toString().matchAll(/<script\b[^>]*>(.*?)<\/script>/gis),
      ([, text = '']) => `{${textLiteral(key)}, ${textLiteral(policyHash(text))}}`,
    ),
  );

writeFileSync(
  output,
  `#include <array>

#include <host/assets.h>

using namespace std::string_view_literals;

${array('host::Asset', 'assets', assets)}
${array('std::string_view', 'module_hashes', moduleHashes)}
${array('host::PageScriptHash', 'page_hashes', pageHashes)}

extern const host::AssetTable embedded_assets{assets, module_hashes, page_hashes};
`,
);
