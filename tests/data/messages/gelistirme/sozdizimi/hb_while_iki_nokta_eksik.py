sayaç = 5
while sayaç > 0
    print(f"Geri sayım: {sayaç}")
    sayaç -= 1
print("Kalkış!")
