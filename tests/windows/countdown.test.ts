import { countdownScenarios } from '../scenarios/countdown';
import { WindowsApp } from './app';

countdownScenarios(WindowsApp.start);
