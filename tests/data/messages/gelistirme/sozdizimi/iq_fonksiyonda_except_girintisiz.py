def sayi_al(mesaj):
    try:
        return int(input(mesaj))
except ValueError:
    print("Geçersiz, 0 kabul edildi")
    return 0

x = sayi_al("Sayı: ")
print("Sayının karesi:", x * x)
