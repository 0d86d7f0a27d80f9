a = int(input("1. açı: "))
b = int(input("2. açı: "))
c = int(input("3. açı: "))
if a + b + c == 180:
    print("Bu açılarla üçgen çizilebilir")
else:
    print("Bu bir üçgen olamaz")
