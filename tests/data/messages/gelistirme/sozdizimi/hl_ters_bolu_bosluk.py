kilo = float(input("Kilonuz: "))
boy = float(input("Boyunuz (m): "))
endeks = kilo / \ 
         (boy * boy)
print("Vücut kitle endeksi:", round(endeks, 1))
if endeks >= 25:
    print("Fazla kilolu")
else:
    print("Normal veya zayıf")
