try:
    s = 1
finally:
print('son')
