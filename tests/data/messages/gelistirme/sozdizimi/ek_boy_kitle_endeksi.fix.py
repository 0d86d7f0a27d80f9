kilo = float(input('Kilonuz: '))
boy = float(input('Boyunuz (m): '))
endeks = kilo / (boy * boy)
print('Vücut kitle endeksiniz:', round(endeks, 1))
