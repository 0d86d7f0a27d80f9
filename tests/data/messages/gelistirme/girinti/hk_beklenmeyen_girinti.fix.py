# Sayılar ve iki katları
for i in range(3):
    print("Sayı:", i)
    print("İki katı:", i * 2)
print("Son")
