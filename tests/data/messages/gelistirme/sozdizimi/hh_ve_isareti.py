a = int(input("Birinci sayı: "))
b = int(input("İkinci sayı: "))
if a > 0 && b > 0:
    print("İki sayı da pozitif.")
else:
    print("En az biri pozitif değil.")
