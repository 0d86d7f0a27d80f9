from random import randint
zar1 = randint(1, 6)
zar2 = randint(1, 6)
print(f"Zarlar: {zar1} ve {zar2}")
if zar1 == zar2:
    print("Çift geldi, bir daha at!")
