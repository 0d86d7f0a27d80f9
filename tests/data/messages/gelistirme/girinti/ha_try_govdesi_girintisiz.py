try:
boy = int(input("Boyunuz kaç santim? "))
print(f"Boyunuz {boy / 100} metre.")
except ValueError:
    print("Lütfen sadece rakam girin.")
