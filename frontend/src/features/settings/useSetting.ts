import { useAtom, type WritableAtom } from 'jotai';

/**
 * The `value` and `onChange` of a control for a shared value. With `apply`, the control shows a
 * change only once the native side has taken it.
 */
export function useSetting<Value>(
  atom: WritableAtom<Value, [NoInfer<Value>], unknown>,
  apply?: (value: NoInfer<Value>) => Promise<unknown>,
) {
  const [value, setValue] = useAtom(atom);
  const onChange = async (next: Value) => {
    if (apply) await apply(next);
    setValue(next);
  };
  return { value: value as Value, onChange };
}
