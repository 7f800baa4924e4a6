// Lighthouse's mobile audit of the release site, served by the project's own server, in Debian's
// chromium: the four scores and the load figures. The scores that do not hang on the machine's
// speed have goals: accessibility 90, best practices 100, SEO 90. Performance is simulated from
// this machine's own timings and only reported.
'use strict';
const { startServer } = require('./page_tools');

const goals = { accessibility: 90, 'best-practices': 100, seo: 90 };

async function auditPage(site, chromium, chromiumArgs) {
    const { default: lighthouse } = await import('lighthouse');
    const chromeLauncher = await import('chrome-launcher');
    const { server, url } = await startServer(site, false);
    const chrome = await chromeLauncher.launch({ chromePath: chromium, chromeFlags: ['--headless=new', ...chromiumArgs] });
    try {
        const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' });
        const score = (name) => Math.round(lhr.categories[name].score * 100);
        const audit = (name) => lhr.audits[name].displayValue;
        const figures = [
            'mobile audit (Lighthouse ' + lhr.lighthouseVersion + '):',
            `  performance ${score('performance')}, accessibility ${score('accessibility')}, best practices ${score('best-practices')}, SEO ${score('seo')}`,
            `  sent ${audit('total-byte-weight')}; first contentful paint ${audit('first-contentful-paint')}, largest contentful paint ${audit('largest-contentful-paint')}, total blocking time ${audit('total-blocking-time')}, speed index ${audit('speed-index')}`,
        ];
        const failing = Object.values(lhr.audits)
            .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary')
            .map((a) => a.id);
        if (failing.length > 0) {
            figures.push(`  failed audits: ${failing.join(', ')}`);
        }
        for (const item of lhr.audits['errors-in-console'].details?.items || []) {
            figures.push(`  console: ${item.source} ${item.description}`);
        }
        const problems = Object.entries(goals)
            .filter(([name, goal]) => score(name) < goal)
            .map(([name, goal]) => `the mobile audit scores ${name} ${score(name)}, below ${goal}`);
        return { figures, problems };
    } finally {
        await chrome.kill();
        server.kill();
    }
}

module.exports = { auditPage };

if (require.main === module) {
    const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
    const args = [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    auditPage(require('path').resolve(process.argv[2] || 'build/web/site'), chromium, args).then(
        ({ figures, problems }) => {
            console.log([...figures, ...problems].join('\n'));
            process.exit(problems.length > 0 ? 1 : 0);
        },
        (error) => {
            console.error(error);
            process.exit(1);
        }
    );
}
