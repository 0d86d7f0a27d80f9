def kup(x):
    return x * x * x

def kare(x):
    return x * x

s = int(input("Sayı: "))
print("Karesi:", kare(s))
print("Küpü:", kup(s))
