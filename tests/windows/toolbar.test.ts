import { toolbarScenarios } from '../scenarios/toolbar';
import { WindowsApp } from './app';

toolbarScenarios(WindowsApp.start);
