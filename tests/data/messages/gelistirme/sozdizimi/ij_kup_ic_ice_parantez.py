def kup(x):
    return x ** 3

print("Küpü:", kup(int(input("Bir sayı: ")))
print("Bitti")
