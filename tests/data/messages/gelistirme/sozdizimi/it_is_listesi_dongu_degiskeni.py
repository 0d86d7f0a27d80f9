isler = []
for i in range(3):
    isler.append(input(f"{i + 1}. yapılacak iş: "))
print("Bugünkü işleriniz:")
for is in isler:
    print("-", is)
