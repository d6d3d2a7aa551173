import { canvasScenarios } from '../scenarios/canvas';
import { WindowsApp } from './app';

canvasScenarios(WindowsApp.start);
