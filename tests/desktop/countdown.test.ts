import { countdownScenarios } from '../scenarios/countdown';
import { LinuxApp } from './app';

countdownScenarios(LinuxApp.start);
