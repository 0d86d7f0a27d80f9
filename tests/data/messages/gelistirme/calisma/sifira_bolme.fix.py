a = int(input())
b = int(input())
print(a / b if b != 0 else 'tanımsız')
