 # Üç sayının en büyüğünü bulan program
 a = int(input("1. sayı: "))
b = int(input("2. sayı: "))
c = int(input("3. sayı: "))
print("En büyük sayı:", max(a, b, c))
