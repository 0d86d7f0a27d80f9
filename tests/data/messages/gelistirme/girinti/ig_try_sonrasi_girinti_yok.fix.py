while True:
    try:
        boy = int(input("Boyunuzu cm olarak girin: "))
        break
    except ValueError:
        print("Boy tam sayı olmalı.")
metre = boy / 100
print(f"Boyunuz {metre:.2f} metre.")
