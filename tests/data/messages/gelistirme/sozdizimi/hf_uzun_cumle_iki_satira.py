ad = input("Adın: ")
print("Sevgili", ad, "bu program sana çarpım tablosunu
gösterecek.")
for i in range(1, 6):
    print(f"{i} x 3 = {i * 3}")
