import { screenToolScenarios } from '../scenarios/screen-tools';
import { LinuxApp } from './app';

screenToolScenarios(LinuxApp.start, { underWine: false });
