deneme = 0
while True:
    s = input("1 ile 10 arasında bir sayı: ")
    deneme += 1
    if s.isdigit() and 1 <= int(s) <= 10:
        break
    print("Aralık dışında ya da sayı değil.")
print(f"{deneme}. denemede doğru girdiniz: {s}")
