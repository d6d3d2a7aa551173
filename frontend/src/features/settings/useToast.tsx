import {
  Toast,
  ToastBody,
  ToastTitle,
  useToastController,
  type ToastIntent,
} from '@fluentui/react-components';

/** Shows a passing notice at the top of the settings window. */
export function useToast() {
  const { dispatchToast } = useToastController();
  return (intent: ToastIntent, title: string, body?: string) =>
    dispatchToast(
      <Toast>
        <ToastTitle>{title}</ToastTitle>
        {body && <ToastBody>{body}</ToastBody>}
      </Toast>,
      { intent },
    );
}
