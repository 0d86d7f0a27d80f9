a = int(input("1. kenar: "))
b = int(input("2. kenar: "))
c = int(input("3. kenar: "))
if a == b and b == c:
    print("Eşkenar üçgen")
else a == b or b == c or a == c:
    print("İkizkenar üçgen")
else:
    print("Çeşitkenar üçgen")
