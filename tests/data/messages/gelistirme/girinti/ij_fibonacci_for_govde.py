def fibonacci(n):
    if n <= 1:
        return n
    return fibonacci(n - 1) + fibonacci(n - 2)

adet = int(input("Kaç terim? "))
for i in range(adet):
print(fibonacci(i), end=" ")
print()
