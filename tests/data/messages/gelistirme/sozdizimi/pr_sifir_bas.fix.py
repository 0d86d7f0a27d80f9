ay = 8
print(ay)
