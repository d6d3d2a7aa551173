import { screenToolScenarios } from '../scenarios/screen-tools';
import { WindowsApp } from './app';

screenToolScenarios(WindowsApp.start, { underWine: true });
