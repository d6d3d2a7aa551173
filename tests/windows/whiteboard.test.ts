import { whiteboardScenarios } from '../scenarios/whiteboard';
import { WindowsApp } from './app';

whiteboardScenarios(WindowsApp.start);
