ad1 = input("1. kişinin adı: ")
ad2 = input("2. kişinin adı: ")
ad3 = input("3. kişinin adı: ")
kisiler = [ad1, ad2 ad3]
kisiler.sort()
print("Alfabetik sıra:")
for k in kisiler:
    print("-", k)
