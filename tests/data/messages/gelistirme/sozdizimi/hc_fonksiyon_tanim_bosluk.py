def kare al(x):
    return x * x

s = int(input("Sayı: "))
print(s, "sayısının karesi:", kare_al(s))
